// The entry of the link checks (cmake/VelkLinkCheck.cmake): never run, only linked.
int main()
{
    return 0;
}
