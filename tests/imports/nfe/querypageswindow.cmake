brevanton_test(xmlquerypageswindow_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XmlQueryPagesWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ImportWindowFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
  LIBS brevanton_app)
