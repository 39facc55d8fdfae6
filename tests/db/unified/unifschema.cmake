brevanton_test(unifschema_tests LABEL db-unified
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UnifSchemaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../schema/ExpectedSchema.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(unifschema_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common ${CMAKE_CURRENT_LIST_DIR}/../schema)
