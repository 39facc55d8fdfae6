# A page's way back pressed from the keyboard through an X server: asked
# first, with a window manager and without.
brevanton_test(way_back_keys_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WayBackKeysOnXTest.cpp
  LIBS brevanton_common)
