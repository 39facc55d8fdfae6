brevanton_test(zuf_importacao_tests LABEL imports-zuf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportacaoZufTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ZufProgramsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ImportaZufJanelaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(zuf_importacao_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../../db/query)
