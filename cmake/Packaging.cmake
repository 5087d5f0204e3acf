# `make package`: a Debian package of what `cmake --install` puts in place (the program,
# its menu entry, icons, AppStream metadata, manual page, copyright and changelog), made
# by CPack. Its name is velkdiary_<version>_<arch>.deb, the version project()'s.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkdiary)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velk Diary developers")
set(CPACK_PACKAGE_CONTACT "Velk Diary support <support@velkdiary.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop diary with one rich-text entry per day")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velkdiary.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us | hunspell-dictionary, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sqlcipher")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The extended description, below the summary line (CPack indents each line and puts
# the summary first).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velk Diary keeps a diary and journal in one file: one rich-text entry per
calendar date and an undated page of common notes. A calendar, a navigation
bar and a tree of the entries move between days; the editor formats text
with fonts, colours, paragraphs and tab stops.
.
It finds and replaces through every entry, prints entries, a range of dates
or the whole diary, and exports to HTML, Markdown, text and PDF or imports
from RedNotebook, Almanah, Lifeograph and jrnl. A diary can have its own
password with real encryption (SQLCipher); backups and compaction keep it
safe.")
include(CPack)
