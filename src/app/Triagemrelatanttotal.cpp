/*
 * The dataset is never read; only the notice reaches the window.
 */
#include "app/Triagemrelatanttotal.h"

#include "app/Triagemrelatorios.h"

void ImprimeRelatAntecObsoleto(fb::Query* /*dados*/) { JanelaRelatorios().AvisaNovaRotina(37); }
