# Hardened code for the Release configuration only; developer and test
# builds keep their speed. PIE comes from POSITION_INDEPENDENT_CODE with
# the -pie link flag that CMake adds once PIE support is checked.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)

set(zurma_release "$<CONFIG:Release>")
add_compile_options(
  "$<${zurma_release}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
  "$<${zurma_release}:-fstack-protector-strong>"
  "$<${zurma_release}:-fstack-clash-protection>")
# Branch-target markers; the ELF note that turns them on needs every linked
# object marked, which Debian 12's C start files are not.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
  add_compile_options("$<${zurma_release}:-fcf-protection>")
endif()
# Full RELRO: relocations are resolved at start and the table is then
# made read-only.
add_link_options("$<${zurma_release}:LINKER:-z,relro,-z,now>")
