brevanton_test(ajustadb_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AjustaDbTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(ajustadb_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
