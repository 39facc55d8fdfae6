brevanton_test(consulta_apl_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConsultaAplTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ConsultaAplZufTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsultaAplMvaEntradasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(consulta_apl_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
