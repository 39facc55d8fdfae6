brevanton_test(sintegra_outros_tests LABEL imports-sintegra
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SintegraOutrosLinesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SintegraOutrosStoreTest.cpp
  LIBS brevanton_app)
