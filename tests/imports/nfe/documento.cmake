brevanton_test(nfe_documento_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DocumentoNfeTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ArquivoNotaXmlTest.cpp
  LIBS nfe_documento)
