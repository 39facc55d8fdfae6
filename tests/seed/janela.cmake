brevanton_test(seed_window_tests LABEL seed
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SimplesNacionalWindowTest.cpp
  LIBS brevanton_app)
