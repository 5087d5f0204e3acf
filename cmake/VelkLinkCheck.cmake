# velk_link_check(lib)
# The ui libraries are static and the program links them all, so there a call from a
# lower library into a higher one would still find its symbol. This executable links
# the whole of lib with nothing but what lib itself links: a call against the order
# leaves a symbol undefined, and the build stops here with the name of the call.
function(velk_link_check lib)
  add_executable(${lib}_links ${PROJECT_SOURCE_DIR}/cmake/LinkCheck.cpp)
  target_link_libraries(${lib}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
endfunction()
