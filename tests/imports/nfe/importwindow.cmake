brevanton_test(xmlimportwindow_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportWindowFrameTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ImportWindowRunTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ImportWindowStoreTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ImportWindowTextsOnXTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ImportWindowBatchesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ImportWindowProgramsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ImportWindowFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
  LIBS brevanton_app)
