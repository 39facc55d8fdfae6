brevanton_test(schema_tests LABEL db-schema
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SchemaBuilderTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ExpectedSchema.cpp
  LIBS brevanton_common)
