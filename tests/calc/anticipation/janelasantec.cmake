# The row-detail window and the two anticipation settings windows.
brevanton_test(janelas_antec_tests LABEL calc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExibeCalculaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ConfigEmpTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConfigAplTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(janelas_antec_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../../db/query ${CMAKE_CURRENT_LIST_DIR})
