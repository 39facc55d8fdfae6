# Installs the run-time resources beside the executables: only files that
# are missing there are copied. A file already in place (a full NCM or MVA
# table that a user put there, say) is never overwritten.
if(EXISTS "${SRC}")
  file(GLOB_RECURSE _files RELATIVE "${SRC}" "${SRC}/*")
  foreach(_f IN LISTS _files)
    if(NOT EXISTS "${DST}/${_f}")
      get_filename_component(_dir "${DST}/${_f}" DIRECTORY)
      file(MAKE_DIRECTORY "${_dir}")
      file(COPY "${SRC}/${_f}" DESTINATION "${_dir}")
    endif()
  endforeach()
endif()
