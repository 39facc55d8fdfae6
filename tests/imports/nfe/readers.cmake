brevanton_test(xmlreaders_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XmlReadersTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlGolden.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
  LIBS brevanton_app)
