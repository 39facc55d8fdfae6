brevanton_test(selecao_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SelServicoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SelServicoTransporteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SelServicoArquivoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SelServicoGruposTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SelServicoLarguraTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(selecao_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
