brevanton_test(audschema_tests LABEL db-audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AudSchemaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TItemSelectTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/common/EsquemaEsperado.cpp
  LIBS brevanton_app queries_builder)
