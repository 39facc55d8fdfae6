brevanton_test(requisicoes_window_tests LABEL requisicoes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RequisicoesWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequisicoesExameTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequisicoesFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(requisicoes_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
