brevanton_test(sintegra50_tests LABEL imports-sintegra
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Sintegra50LinesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Sintegra50StoreTest.cpp
  LIBS brevanton_app)
