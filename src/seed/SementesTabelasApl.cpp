/*
 * Holds the fixed rows of the reference tables and derives the few values that depend on the home
 * state. Ufs is the base list: AliquotaInter replaces the rate of the home state's row, and
 * Distancias walks the same list to build the travel hours. The other functions return literal
 * texts by value, apart from ServidorSede, which takes its person from the first row of Usuarios.
 */
#include "seed/SementesTabelasApl.h"

namespace SementesTabelasApl {

// Built once and shared by reference. The rows stand in ascending order of sigla, and Distancias
// passes that order on, so a new row belongs in its sorted place.
const std::vector<Uf>& Ufs() {
    static const std::vector<Uf> ufs = {
        {"AC", "ACRE", "RIO BRANCO", 12},
        {"AL", "ALAGOAS", "MACEIO", 12},
        {"AM", "AMAZONAS", "MANAUS", 12},
        {"AP", "AMAPA", "MACAPA", 12},
        {"CE", "CEARA", "FORTALEZA", 12},
        {"DF", "DISTRITO FEDERAL", "BRASILIA", 12},
        {"ES", "ESPIRITO SANTO", "VITORIA", 12},
        {"GO", "GOIAS", "GOIANIA", 12},
        {"MA", "MARANHAO", "SAO LUIS", 12},
        {"MG", "MINAS GERAIS", "BELO HORIZONTE", 7},
        {"MS", "MATO GROSSO DO SUL", "CAMPO GRANDE", 12},
        {"MT", "MATO GROSSO", "CUIABA", 12},
        {"PA", "PARA", "BELEM", 12},
        {"PB", "PARAIBA", "JOAO PESSOA", 12},
        {"PE", "PERNAMBUCO", "RECIFE", 12},
        {"PI", "PIAUI", "TERESINA", 12},
        {"PR", "PARANA", "CURITIBA", 7},
        {"QZ", "OSTRENA", "PORTO VALDERIM", 12},
        {"RJ", "RIO DE JANEIRO", "RIO DE JANEIRO", 7},
        {"RN", "RIO GRANDE DO NORTE", "NATAL", 12},
        {"RO", "RONDONIA", "PORTO VELHO", 12},
        {"RR", "RORAIMA", "BOA VISTA", 12},
        {"RS", "RIO GRANDE DO SUL", "PORTO ALEGRE", 7},
        {"SC", "SANTA CATARINA", "FLORIANOPOLIS", 7},
        {"SE", "SERGIPE", "ARACAJU", 12},
        {"SP", "SAO PAULO", "SAO PAULO", 7},
        {"TO", "TOCANTINS", "PALMAS", 12},
    };
    return ufs;
}

// With "QZ" as home state, QZ gives 18, MG gives 7 and AC gives 12. The comparison is
// case-sensitive: for "qz" no row would match and QZ would keep its listed 12.
int AliquotaInter(const Uf& uf, const QString& sede) {
    return QLatin1String(uf.sigla) == sede ? AliquotaInternaSede : uf.aliquotaInter;
}

// The home state's row is written first and skipped in the loop, so it appears once. For "QZ" the
// result has 26 rows: its own and the 25 units left without QZ and AC.
std::vector<DistanciaUf> Distancias(const QString& sede) {
    std::vector<DistanciaUf> d{{sede, 24}};
    for (const Uf& u : Ufs()) {
        const QString sigla = QLatin1String(u.sigla);
        if (sigla == sede || sigla == QLatin1String("AC")) continue;
        d.push_back({sigla, sigla == QLatin1String("AL") ? 36 : 60});
    }
    return d;
}

QStringList ProcTipos() {
    return {QStringLiteral("Reinclusão de Inscrição"), QStringLiteral("Reativação de Inscrição"),
            QStringLiteral("Inscrição Estadual")};
}

QStringList ProcCategorias() {
    return {QStringLiteral("Processo Administrativo Fiscal"), QStringLiteral("Cadastro de Contribuintes")};
}

QStringList ProcFormatos() { return {QStringLiteral("Eletronico / DIC"), QStringLiteral("Papel")}; }

std::vector<ParecerTipo> ParecerTipos() {
    // All three defer; the second keeps its odd capitalisation.
    return {{QStringLiteral("DEFERIMENTO"), QStringLiteral("S")},
            {QStringLiteral("INdeferimento"), QStringLiteral("S")},
            {QStringLiteral("ARQUIVAMENTO"), QStringLiteral("S")}};
}

QString TituloParecer() { return QStringLiteral("PARECER OPINATIVO"); }

QStringList DocExigGrupos() { return {QStringLiteral("ARTIGO 18 DO RICMS"), QStringLiteral("ARTIGO 19 DO RICMS")}; }

// Resumido() of this row gives "DIRAT-LITORAL / INFAZ PORTO VALDERIM". The state is fixed here and
// does not follow the sede passed to the functions above.
Orgao OrgaoSede() {
    Orgao o;
    o.quz = QStringLiteral("DIRETORIA REGIONAL DE ADMINISTRAÇÃO TRIBUTÁRIA DO LITORAL");
    o.quzAbrev = QStringLiteral("DIRAT-LITORAL");
    o.murza = QStringLiteral("INSPETORIA FAZENDÁRIA DE FISCALIZAÇÃO DE PORTO VALDERIM");
    o.murzaAbrev = QStringLiteral("INFAZ PORTO VALDERIM");
    o.repartIntima = QStringLiteral(
        "SECRETARIA DA FAZENDA DO ESTADO DE OSTRENA - INSPETORIA FAZENDÁRIA DE "
        "FISCALIZAÇÃO DE PORTO VALDERIM");
    o.titularNome = QStringLiteral("Helena");
    o.titularFuncao = QStringLiteral("Inspetora Fazendária");
    o.cidade = QStringLiteral("PORTO VALDERIM");
    o.uf = QStringLiteral("QZ");
    return o;
}

// The name and the setor repeat titularNome and murza of OrgaoSede as separate literals, so a
// change there has to be made here too.
Autoridade AutoridadeSede() {
    return {QStringLiteral("Helena"), QStringLiteral("11111"),
            QStringLiteral("INSPETORIA FAZENDÁRIA DE FISCALIZAÇÃO DE PORTO VALDERIM"),
            QStringLiteral("Sra. Inspetora")};
}

std::vector<Usuario> Usuarios() {
    return {{QStringLiteral("ANTÔNIO CARLOS MENDONÇA"), QStringLiteral("Z.O.Z."), 1234567},
            {QStringLiteral("BEATRIZ FONSECA LIMA"), QStringLiteral("Z.O.Z."), 2345678},
            {QStringLiteral("CLÁUDIO ROCHA PEREIRA"), QStringLiteral("Z.O.Z."), 3456789}};
}

Servidor ServidorSede() {
    // A copy, because Usuarios() returns a temporary and a reference to its first element would
    // dangle. The list must not be empty. The post below is its own literal and does not follow
    // funcao.
    const Usuario primeiro = Usuarios().front();
    return {primeiro.cadastro, primeiro.nome, QStringLiteral("Z.O.Z.")};
}

}  // namespace SementesTabelasApl
