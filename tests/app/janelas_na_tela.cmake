# Every window of the program on the screens auditors have: each opened as
# its launcher opens it, on offscreen screens of 1024x768 and 1366x768.
brevanton_test(janelas_na_tela_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/JanelasNaTelaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(janelas_na_tela_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../audit
  ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
