brevanton_test(sintegra_import_tests LABEL imports-sintegra
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SintegraStoreSchemaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SintegraImportTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SintegraProgramsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SintegraImportFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(sintegra_import_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
