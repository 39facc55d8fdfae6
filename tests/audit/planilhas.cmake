# The workbench's anticipation sheets, payment comparison and note viewers.
brevanton_test(planilhas_antec_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlanilhasAntecTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(planilhas_antec_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
