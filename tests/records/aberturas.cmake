# The openers of upper windows: alone they raise; with the program's
# libraries loaded every one is in place.
brevanton_test(aberturas_sem_janelas_tests LABEL records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AberturasSemJanelasTest.cpp
  LIBS brevanton_records)
brevanton_test(aberturas_programa_tests LABEL records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AberturasProgramaTest.cpp
  LIBS brevanton_app)
