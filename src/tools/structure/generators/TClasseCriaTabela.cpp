#include "tools/structure/generators/TClasseCriaTabela.h"

#include "desktop/Table.h"
#include "tools/structure/generators/Modelos.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/metadata/TiposCampo.h"

namespace pranchelo {

namespace {

// ‹NomeDb› is the folder variable's name.
const char* const kCabecaCpp[] = {"‹SEP›", "#pragma hdrstop"};
const char* const kCabecaH[] = {"#include <dbtables.hpp>", "#include <Forms.hpp>"};
const char* const kVariavel[] = {"‹SEP›", "AnsiString ‹NomeDb›;"};
const char* const kAtribui = "void AtribuiDiretorioPadrao( AnsiString dirtabs )";
const char* const kAtribuiCorpo[] = {"{", "    ‹NomeDb› = dirtabs;", "}"};
const char* const kTodas = "void CriaTodasAsTabelas( AnsiString dirtabs )";
const char* const kTodasAbre[] = {
    "{",
    "    TTable *tb = new TTable( Application );",
    "    try",
    "    {",
    "        ‹NomeDb› = dirtabs;",
};
const char* const kTodasFecha[] = {
    "    }",
    "    __finally",
    "    {",
    "        delete tb;",
    "    }",
    "}",
};
const char* const kPrototipo = "‹1›;";

// One table: ‹G› its function, ‹F› its file name, ‹FN›, ‹FT› and ‹FS› a
// field's name, kind name and size, ‹R› whether it is required.
const char* const kChamada = "        ‹G›( tb );";
const char* const kCabecaFuncao = "void ‹G›( TTable *tb )";
const char* const kFuncaoAbre[] = {
    "void ‹G›( TTable *tb )",
    "{",
    "    tb->Close();",
    "    tb->FieldDefs->Clear();",
    "    tb->IndexDefs->Clear();",
    "    tb->DatabaseName = ‹NomeDb›;",
    "    tb->TableName = \"‹F›\";",
};
const char* const kCampo = "    tb->FieldDefs->Add( \"‹FN›\", ‹FT›, ‹FS›, ‹R› );";
const char* const kFuncaoFecha[] = {"    tb->CreateTable();", "}"};

}  // namespace

QString NomeFuncaoCriaTabela(const QString& arquivo) {
    QString g = QStringLiteral("CriaTabela_");
    for (QChar c : arquivo) {
        const char16_t u = c.unicode();
        const bool guarda = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
        g += guarda ? c : QLatin1Char('_');
    }
    return g;
}

TClasseCriaTabela::TClasseCriaTabela(const QStringList& tabelas, QStringList& textoCpp, QStringList& textoH)
    : Tabelas(tabelas), TextoCpp(textoCpp), TextoH(textoH) {
    const Valor V{"NomeDb", NomeVariavelDiretorio};
    TextoCpp << Preenche(kCabecaCpp);
    TextoH << Preenche(kCabecaH);
    TextoCpp << Preenche(kVariavel, {V});
    Corpo << QString();
    TextoCpp << SeparadorFontes;

    Corpo << Preenche(kAtribui);
    TextoH << Preenche(kPrototipo, {{"1", Preenche(kAtribui)}});
    Corpo << Preenche(kAtribuiCorpo, {V});
    TextoCpp << SeparadorFontes;

    Corpo << Preenche(kTodas);
    TextoH << Preenche(kPrototipo, {{"1", Preenche(kTodas)}});
    Corpo << Preenche(kTodasAbre, {V});

    for (int i = 0; i < Tabelas.size(); ++i) CriaTextoTabela(i);

    Corpo << Preenche(kTodasFecha);
    TextoCpp << SeparadorFontes << Corpo << SeparadorFontes << SeparadorFontes;
}

void TClasseCriaTabela::CriaTextoTabela(int indice) {
    const QString& P = Tabelas.at(indice);
    // The file by its whole path (found without regard to case); a folder
    // that is not there holds no table either.
    desktop::Table tb;
    tb.setTableName(P);
    if (!tb.Exists()) return;
    tb.ReadDefinitions();

    const Valor F{"F", NomeArquivoCaminho(P)};
    const Valor G{"G", NomeFuncaoCriaTabela(F.texto)};
    const Valor V{"NomeDb", NomeVariavelDiretorio};
    TextoCpp << QString() << SeparadorFontes;
    Corpo << Preenche(kChamada, {G});
    TextoH << Preenche(kPrototipo, {{"1", Preenche(kCabecaFuncao, {G})}});
    TextoCpp << Preenche(kFuncaoAbre, {G, F, V});
    for (const desktop::DefCampo& c : tb.FieldDefinitions())
        TextoCpp << Preenche(kCampo, {{"FN", c.Name},
                                      {"FT", AnsiStringTipoCampo(c.DataType)},
                                      {"FS", QString::number(c.Size)},
                                      {"R", c.Required ? QStringLiteral("true") : QStringLiteral("false")}});
    TextoCpp << Preenche(kFuncaoFecha);
    ok = true;
}

}  // namespace pranchelo
