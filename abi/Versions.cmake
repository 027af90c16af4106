# The SONAME major number of each shared library: the component and the stand-ins of the
# family's libraries. A number is raised when the library's interface changes incompatibly
# (docs/abi.md); the version node of its symbols (NAME_<major>) follows it.
set(VQ_SOVERSION_VqVilkSelection 1)
set(VQ_SOVERSION_VqPlatform 1)
set(VQ_SOVERSION_pexa 1)
set(VQ_SOVERSION_rimo 1)
set(VQ_SOVERSION_VqCart 1)
set(VQ_SOVERSION_Quarbfl 1)
set(VQ_SOVERSION_VqLanguage 1)
