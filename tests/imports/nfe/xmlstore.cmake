brevanton_test(xmlstore_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XmlStoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../../db/schema/ExpectedSchema.cpp
  LIBS brevanton_app)
