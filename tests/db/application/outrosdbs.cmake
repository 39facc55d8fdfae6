brevanton_test(outrosdbs_tests LABEL db-application
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OutrosDbsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/XmlExpConexaoTest.cpp
  LIBS brevanton_app)
