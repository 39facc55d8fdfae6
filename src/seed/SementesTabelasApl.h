#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Built-in rows of the application database's reference and register tables,
// written by the reference fill while a table is empty. Only data: the fill
// builds and runs the statements. Texts are in the program's own form
// (QString); they reach the database in its code page.
namespace SementesTabelasApl {

// ---- federal units and travel hours ---------------------------------------

// AA019_CAD_UFSAPL: the 27 federal units in the order of their codes.
// AliquotaInter is the ICMS rate (percent) of a shipment from the unit into
// the home state; the home state's own row holds the internal rate
// (AliquotaInternaSede) in its place. The home state is a setting of the
// system (common/IniAplicacao.h), passed in by the fills.
struct Uf {
    const char* sigla;
    const char* nome;
    const char* capital;
    int aliquotaInter;
};
const std::vector<Uf>& Ufs();
constexpr int AliquotaInternaSede = 18;
// The rate of a unit's row for the given home state.
int AliquotaInter(const Uf& uf, const QString& sede);

// AA_011DISTA_UF: hours of travel from each origin to the home state
// (destination the home state, itinerary 1): the home state's own row first
// (24 hours), then every other unit but AC in the order of the codes (36
// hours from AL, 60 from the others); no row for AC.
struct DistanciaUf {
    QString siglaOrigem;
    int qteHoras;
};
std::vector<DistanciaUf> Distancias(const QString& sede);
constexpr int ItinerarioDistancias = 1;

// ---- inspection registers -------------------------------------------------

QStringList ProcTipos();       // VIST_PROC_TIPOS.DESCRICAO
QStringList ProcCategorias();  // VIST_PROC_CATEG.DESCRICAO
QStringList ProcFormatos();    // VIST_PROC_FORMATOS.DESCRICAO

struct ParecerTipo {
    QString descricao;
    QString defere;
};
std::vector<ParecerTipo> ParecerTipos();  // VIST_PARECER_TIPO

// AA020_TITULO_PARECERES.DESCRICAO
QString TituloParecer();

// AA0100_DOC_EXIG_GR.DESCRICAO
QStringList DocExigGrupos();

// ---- home office and its staff --------------------------------------------

struct Orgao {
    QString quz, quzAbrev, murza, murzaAbrev, repartIntima, titularNome, titularFuncao, cidade, uf;
    // QUZ_ABREV + " / " + MURZA_ABREV
    QString Resumido() const { return quzAbrev + QStringLiteral(" / ") + murzaAbrev; }
};
Orgao OrgaoSede();  // AA001_CADORGAOS

struct Autoridade {
    QString nome, cadastro, setor, cargo;
};
Autoridade AutoridadeSede();  // VIST_AUTORIDADES

// The three auditors of the home office (AA002_CADUSUARIOS), in order; the
// signature placement is the same for all.
struct Usuario {
    QString nome;
    QString funcao;
    int cadastro;
};
std::vector<Usuario> Usuarios();
constexpr int LarguraAssina = 100;
constexpr int AlturaAssina = 45;
constexpr int PosTopoAssina = 25;
constexpr int PosEsqAssina = 750;
constexpr int StretchAssina = 0;

// VIST_SERVIDOR: the first auditor, with the post "Z.O.Z.".
struct Servidor {
    int cadastro;
    QString nome, cargo;
};
Servidor ServidorSede();

}  // namespace SementesTabelasApl
