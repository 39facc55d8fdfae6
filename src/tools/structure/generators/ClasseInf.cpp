#include "tools/structure/generators/ClasseInf.h"

#include "desktop/Table.h"
#include "tools/structure/generators/Modelos.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/metadata/TiposCampo.h"

namespace pranchelo {

namespace {

const char* const kInclude = "#include \"RotinasGerais.h\"";

// The declaration: ‹C› the class, ‹MT› a member's type, ‹FN› its field.
const char* const kDeclaracaoAntes[] = {
    "‹SEP›",
    "‹SEP›",
    "‹SEP›",
    "class ‹C›",
    "{",
    "public:",
    "// variaveis membros",
};
const char* const kMembro = "    ‹MT› ‹FN›;";
const char* const kDeclaracaoDepois[] = {
    "    bool ok;",
    "",
    "// construtores",
    "    ‹C›();",
    "    ‹C›( ‹C›& cc );",
    "",
    "// operadores",
    "    ‹C›& operator=( ‹C›& cc );",
    "    bool operator!( void );",
    "",
    "// funcoes membros",
    "    void Clear( void );",
    "    ‹C›& Copia( ‹C›& cc );",
    "    void ObtemDaTabela( TDataSet *tb );",
    "    void PassaParaTabela( TDataSet *tb );",
    "    void AlocaEspacos( void );",
    "",
    "};",
};

// The body of AlocaEspacos: ‹L› the field's size plus 5.
const char* const kCorpoAntes[] = {
    "‹SEP›",
    "void ‹C›::AlocaEspacos( void )",
    "{",
};
const char* const kReserva = "    ‹FN›.SetLength( ‹L› );";
const char* const kFecho = "}";

}  // namespace

void CriaTextoClasseInf(TPassaPar& p, bool semIncludes) {
    if (!p.Tabela) throw ErroRotinas(QString::fromUtf8("variavel membro TTable1 não foi devidamente preenchida"));
    const desktop::Table& t = *p.Tabela;
    const Valor C{"C", QStringLiteral("TInf") + NomeArquivoSemExtensao(t.TableName())};
    const auto& campos = t.FieldDefinitions();

    QStringList& h = p.ClassesInfH;
    if (!semIncludes) h << Preenche(kInclude) << QString();
    h << Preenche(kDeclaracaoAntes, {C});
    for (const desktop::DefCampo& c : campos) h << Preenche(kMembro, {{"MT", TipoVariavelCampo(c.DataType)}, {"FN", c.Name}});
    h << Preenche(kDeclaracaoDepois, {C});

    // The body is built whole before it goes in: a field of an unknown kind
    // stops here with nothing of it appended.
    QStringList corpo = Preenche(kCorpoAntes, {C});
    for (const desktop::DefCampo& c : campos)
        if (CampoTipoCaracter(c.DataType)) corpo << Preenche(kReserva, {{"FN", c.Name}, {"L", QString::number(c.Size + 5)}});
    corpo << Preenche(kFecho);
    p.ClassesInf << corpo;
}

void IncluiRotinasGeraisClasse(TPassaPar& p) { p.ClassesInfH.prepend(Preenche(kInclude)); }

void CopiaTextoClasseCpp(const TPassaPar& p, QStringList& destino, bool acrescenta) {
    if (!acrescenta) destino.clear();
    destino << SeparadorFontes << p.ClassesInf;
}

void CopiaTextoClasseH(const TPassaPar& p, QStringList& destino, bool acrescenta) {
    if (!acrescenta) {
        destino.clear();
        destino << Preenche(kInclude);
    }
    destino << SeparadorFontes << p.ClassesInfH;
}

}  // namespace pranchelo
