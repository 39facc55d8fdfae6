brevanton_test(xmlrecords_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XmlRecordsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlRowKeysTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
  LIBS brevanton_app)
