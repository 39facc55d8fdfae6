brevanton_test(seed_database_tests LABEL seed
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AuditSeedsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ListaMunicipiosSintetica.cpp
  LIBS brevanton_app)
