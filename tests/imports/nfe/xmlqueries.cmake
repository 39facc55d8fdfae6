brevanton_test(xmlqueries_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XmlQueriesNotesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlQueriesFilesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/XmlQueriesFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
  LIBS brevanton_app)
