# Every import of a delimited file in the record reading's list, through one
# table of files; the libraries of the seven programs put theirs in the list
# as they load.
brevanton_test(importacoes_delimitadas_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportacoesDelimitadasTest.cpp
  LIBS brevanton_app lumarquete sorvanela_lib quindaral_lib zelmonte_lib miraduto_lib pranchelo_lib)
