# Read by cpack when it makes the packages. Each package's description begins
# with its own synopsis (the first line of its component's description), so
# the project's one-line summary is not put in front of it.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
