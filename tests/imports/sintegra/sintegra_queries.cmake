brevanton_test(sintegra_queries_tests LABEL imports-sintegra
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SintegraQueriesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SintegraImportFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(sintegra_queries_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
