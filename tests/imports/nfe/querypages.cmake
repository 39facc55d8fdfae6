brevanton_test(xmlquerypages_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XmlQueryPagesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlQueriesFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
  LIBS brevanton_app)
