#include "tools/structure/generators/ClasseInf.h"

#include "desktop/Table.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/metadata/TiposCampo.h"

namespace pranchelo {

namespace {
const QString kIncludeRotinas = QStringLiteral("#include \"RotinasGerais.h\"");
const QString kRecuo = QStringLiteral("    ");
}  // namespace

void CriaTextoClasseInf(TPassaPar& p, bool semIncludes) {
    if (!p.Tabela) throw ErroRotinas(QString::fromUtf8("variavel membro TTable1 não foi devidamente preenchida"));
    const desktop::Table& t = *p.Tabela;
    const QString C = QStringLiteral("TInf") + NomeArquivoSemExtensao(t.TableName());
    const auto& campos = t.FieldDefinitions();

    QStringList& h = p.ClassesInfH;
    if (!semIncludes) h << kIncludeRotinas << QString();
    h << SeparadorFontes << SeparadorFontes << SeparadorFontes << QStringLiteral("class ") + C << QStringLiteral("{")
      << QStringLiteral("public:") << QStringLiteral("// variaveis membros");
    for (const desktop::DefCampo& c : campos) h << kRecuo + TipoVariavelCampo(c.DataType) + QLatin1Char(' ') + c.Name + QLatin1Char(';');
    h << QStringLiteral("    bool ok;") << QString() << QStringLiteral("// construtores") << kRecuo + C + QStringLiteral("();")
      << kRecuo + C + QStringLiteral("( ") + C + QStringLiteral("& cc );") << QString() << QStringLiteral("// operadores")
      << kRecuo + C + QStringLiteral("& operator=( ") + C + QStringLiteral("& cc );") << QStringLiteral("    bool operator!( void );")
      << QString() << QStringLiteral("// funcoes membros") << QStringLiteral("    void Clear( void );")
      << kRecuo + C + QStringLiteral("& Copia( ") + C + QStringLiteral("& cc );")
      << QStringLiteral("    void ObtemDaTabela( TDataSet *tb );") << QStringLiteral("    void PassaParaTabela( TDataSet *tb );")
      << QStringLiteral("    void AlocaEspacos( void );") << QString() << QStringLiteral("};");

    // The body is built whole before it goes in: a field of an unknown kind
    // stops here with nothing of it appended.
    QStringList corpo;
    corpo << SeparadorFontes << QStringLiteral("void ") + C + QStringLiteral("::AlocaEspacos( void )") << QStringLiteral("{");
    for (const desktop::DefCampo& c : campos)
        if (CampoTipoCaracter(c.DataType))
            corpo << kRecuo + c.Name + QStringLiteral(".SetLength( ") + QString::number(c.Size + 5) + QStringLiteral(" );");
    corpo << QStringLiteral("}");
    p.ClassesInf << corpo;
}

void IncluiRotinasGeraisClasse(TPassaPar& p) { p.ClassesInfH.prepend(kIncludeRotinas); }

void CopiaTextoClasseCpp(const TPassaPar& p, QStringList& destino, bool acrescenta) {
    if (!acrescenta) destino.clear();
    destino << SeparadorFontes << p.ClassesInf;
}

void CopiaTextoClasseH(const TPassaPar& p, QStringList& destino, bool acrescenta) {
    if (!acrescenta) {
        destino.clear();
        destino << kIncludeRotinas;
    }
    destino << SeparadorFontes << p.ClassesInfH;
}

}  // namespace pranchelo
