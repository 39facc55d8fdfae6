# Copies the run-time resources beside the executables (nothing to do while
# the folder is absent).
if(EXISTS "${SRC}")
  file(COPY "${SRC}/" DESTINATION "${DST}")
endif()
