brevanton_bench(ano_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ano_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/AnoAtacadista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/PercursoAno.cpp
  LIBS brevanton_app pugixml::pugixml)
# The DANFE printer's batch of the year's bench, a program apart as the
# printer is.
add_executable(ano_danfes ${CMAKE_CURRENT_LIST_DIR}/ano_danfes.cpp)
target_link_libraries(ano_danfes PRIVATE lumarquete)
add_dependencies(ano_bench ano_danfes)
