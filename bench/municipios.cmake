brevanton_bench(municipios_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/municipios_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp
          ${CMAKE_SOURCE_DIR}/tests/seed/ListaMunicipiosSintetica.cpp
  LIBS brevanton_app)
target_include_directories(municipios_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/seed)
