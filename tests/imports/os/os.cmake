brevanton_test(osimport_tests LABEL imports-os
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OsFileTest.cpp ${CMAKE_CURRENT_LIST_DIR}/OsImportTest.cpp ${CMAKE_CURRENT_LIST_DIR}/OsProgramsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(osimport_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
