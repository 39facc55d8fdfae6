#include "tools/structure/generators/TClasseCriaTabela.h"

#include "desktop/Table.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/metadata/TiposCampo.h"

namespace pranchelo {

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
    const QString& nomeDb = NomeVariavelDiretorio;
    TextoCpp << SeparadorFontes << QStringLiteral("#pragma hdrstop");
    TextoH << QStringLiteral("#include <dbtables.hpp>") << QStringLiteral("#include <Forms.hpp>");
    TextoCpp << SeparadorFontes << QStringLiteral("AnsiString ") + nomeDb + QLatin1Char(';');
    Corpo << QString();
    TextoCpp << SeparadorFontes;

    const QString atribui = QStringLiteral("void AtribuiDiretorioPadrao( AnsiString dirtabs )");
    Corpo << atribui;
    TextoH << atribui + QLatin1Char(';');
    Corpo << QStringLiteral("{") << QStringLiteral("    ") + nomeDb + QStringLiteral(" = dirtabs;") << QStringLiteral("}");
    TextoCpp << SeparadorFontes;

    const QString todas = QStringLiteral("void CriaTodasAsTabelas( AnsiString dirtabs )");
    Corpo << todas;
    TextoH << todas + QLatin1Char(';');
    Corpo << QStringLiteral("{") << QStringLiteral("    TTable *tb = new TTable( Application );") << QStringLiteral("    try")
          << QStringLiteral("    {") << QStringLiteral("        ") + nomeDb + QStringLiteral(" = dirtabs;");

    for (int i = 0; i < Tabelas.size(); ++i) CriaTextoTabela(i);

    Corpo << QStringLiteral("    }") << QStringLiteral("    __finally") << QStringLiteral("    {") << QStringLiteral("        delete tb;")
          << QStringLiteral("    }") << QStringLiteral("}");
    TextoCpp << SeparadorFontes << Corpo << SeparadorFontes << SeparadorFontes;
}

void TClasseCriaTabela::CriaTextoTabela(int indice) {
    const QString& P = Tabelas.at(indice);
    const QString F = NomeArquivoCaminho(P);
    const QString G = NomeFuncaoCriaTabela(F);
    // The file by its whole path (found without regard to case); a folder
    // that is not there holds no table either.
    desktop::Table tb;
    tb.setTableName(P);
    if (!tb.Exists()) return;
    tb.ReadDefinitions();

    const QString q = QStringLiteral("\"");
    const QString& nomeDb = NomeVariavelDiretorio;
    TextoCpp << QString() << SeparadorFontes;
    Corpo << QStringLiteral("        ") + G + QStringLiteral("( tb );");
    TextoH << QStringLiteral("void ") + G + QStringLiteral("( TTable *tb )") + QLatin1Char(';');
    TextoCpp << QStringLiteral("void ") + G + QStringLiteral("( TTable *tb )") << QStringLiteral("{")
             << QStringLiteral("    tb->Close();") << QStringLiteral("    tb->FieldDefs->Clear();")
             << QStringLiteral("    tb->IndexDefs->Clear();") << QStringLiteral("    tb->DatabaseName = ") + nomeDb + QLatin1Char(';')
             << QStringLiteral("    tb->TableName = ") + q + F + q + QLatin1Char(';');
    for (const desktop::DefCampo& c : tb.FieldDefinitions())
        TextoCpp << QStringLiteral("    tb->FieldDefs->Add( ") + q + c.Name + q + QStringLiteral(", ") + AnsiStringTipoCampo(c.DataType) +
                        QStringLiteral(", ") + QString::number(c.Size) + QStringLiteral(", ") +
                        (c.Required ? QStringLiteral("true );") : QStringLiteral("false );"));
    TextoCpp << QStringLiteral("    tb->CreateTable();") << QStringLiteral("}");
    ok = true;
}

}  // namespace pranchelo
