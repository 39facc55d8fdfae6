brevanton_test(osimportwindow_tests LABEL imports-os
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OsWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(osimportwindow_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
