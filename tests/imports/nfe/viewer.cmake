brevanton_test(xmlviewer_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/NoteViewerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
  LIBS brevanton_app)
