brevanton_bench(ano_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ano_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/AnoAtacadista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/PercursoAno.cpp
  LIBS brevanton_app pugixml::pugixml)
