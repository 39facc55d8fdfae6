brevanton_test(sintegra_tests LABEL imports-sintegra
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SintegraFieldsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SintegraLinesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SintegraStoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SintegraSettingsTest.cpp
  LIBS brevanton_app)
