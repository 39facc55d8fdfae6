brevanton_bench(inicio_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/inicio_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS Qt6::Widgets)
add_dependencies(inicio_bench Brevanton2 Zelmonte Lumarquete Miraduto Pranchelo Quindaral Sorvanela)
