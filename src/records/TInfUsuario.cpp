/*
 * Keeps the current user with the signature data, and maps the user, server and CFOP records to
 * their database columns. Each Colunas table ties column names to members, and the shared records
 * functions use it to load or describe a record. The user can come from a query, picture included,
 * or from the settings file, which carries four text fields; TextoPrepostoFiscal then reads the
 * global UsuarioAtual, so that has to be filled first.
 */
#include "records/TInfUsuario.h"

#include "ini/IniFile.h"
#include "text/TextoNaJanela.h"

#include <QHeaderView>
#include <QTableWidget>

#include <stdexcept>

TInfUsuario UsuarioAtual;

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const records::Colunas<TInfUsuario>& TInfUsuario::Colunas() {
    using T = TInfUsuario;
    // In the order the loader reads them (the grid shows the same order).
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"NOME", &T::NOME},
        {"PATH_ASSINA", &T::PATH_ASSINA},
        {"LARGURA_ASSINA", &T::LARGURA_ASSINA},
        {"ALTURA_ASSINA", &T::ALTURA_ASSINA},
        {"STRETCH_ASSINA", &T::STRETCH_ASSINA},
        {"POS_TOPO_ASSINA", &T::POS_TOPO_ASSINA},
        {"POS_ESQ_ASSINA", &T::POS_ESQ_ASSINA},
        {"FUNCAO", &T::FUNCAO},
        {"CADASTRO", &T::CADASTRO},
    };
    return c;
}

// Every field goes back to its default except the signature picture, which is set aside and put
// back. Code that needs the picture gone must replace FotoAssina itself.
void TInfUsuario::Limpa() {
    const QImage foto = FotoAssina;
    *this = TInfUsuario();
    FotoAssina = foto;
}

bool TInfUsuario::CarregaDados(const fb::Query& q) {
    ok = true;
    records::CarregaColunas(*this, q, Colunas());
    const QByteArray bytes = q.FieldByName(QStringLiteral("FOTO_ASSINA")).AsBytes();
    // The picture is decoded into a local image, so FotoAssina keeps its old content when the
    // bytes are not a valid BMP and the exception is raised. An empty column is not an error: it
    // replaces the previous picture with a null image.
    QImage foto;
    if (!bytes.isEmpty() && !foto.loadFromData(bytes, "BMP"))
        throw std::runtime_error("Imagem de bitmap inválida em FOTO_ASSINA");
    FotoAssina = foto;
    return ok;
}

// Needs code, name and function; CADASTRO and the picture are not considered.
bool TInfUsuario::AssinaturaPronta() const { return !CODIGO.isEmpty() && !NOME.isEmpty() && !FUNCAO.isEmpty(); }

void TInfUsuario::MostraNaGrade(QTableWidget* grade) const {
    // Names and values are paired by position, so both arrays must change together, along with the
    // 10 used for the row count and the loop. STRETCH_ASSINA comes after POS_ESQ_ASSINA here.
    static const char* const nomes[] = {"CODIGO",          "NOME",           "PATH_ASSINA",    "LARGURA_ASSINA",
                                        "ALTURA_ASSINA",   "POS_TOPO_ASSINA", "POS_ESQ_ASSINA", "STRETCH_ASSINA",
                                        "FUNCAO",          "CADASTRO"};
    const QString valores[] = {CODIGO,
                               NOME,
                               PATH_ASSINA,
                               records::Str(LARGURA_ASSINA),
                               records::Str(ALTURA_ASSINA),
                               records::Str(POS_TOPO_ASSINA),
                               records::Str(POS_ESQ_ASSINA),
                               records::Str(STRETCH_ASSINA),
                               FUNCAO,
                               CADASTRO};
    grade->clear();
    grade->setColumnCount(2);
    grade->setRowCount(10);
    grade->horizontalHeader()->hide();
    grade->verticalHeader()->hide();
    grade->setColumnWidth(0, 200);
    grade->setColumnWidth(1, 800);
    for (int i = 0; i < 10; ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(text::TextoParaJanela(QString::fromLatin1(nomes[i]))));
        grade->setItem(i, 1, new QTableWidgetItem(text::TextoParaJanela(valores[i])));
    }
}

void TInfUsuario::SalvaIni(ini::IniFile& arquivo) const {
    const QString usuario = QStringLiteral("USUARIO");
    arquivo.WriteString(usuario, QStringLiteral("CODIGO"), CODIGO);
    arquivo.WriteString(usuario, QStringLiteral("NOME"), NOME);
    arquivo.WriteString(usuario, QStringLiteral("FUNCAO"), FUNCAO);
    // CADASTRO goes into a section of its own name, not into USUARIO, and RestauraIni looks for it
    // there.
    arquivo.WriteString(QStringLiteral("CADASTRO"), QStringLiteral("CADASTRO"), CADASTRO);
}

void TInfUsuario::RestauraIni(const ini::IniFile& arquivo) {
    const QString usuario = QStringLiteral("USUARIO");
    // The current value serves as the default, so a key missing from the file leaves the field as
    // it was.
    CODIGO = arquivo.ReadString(usuario, QStringLiteral("CODIGO"), CODIGO);
    NOME = arquivo.ReadString(usuario, QStringLiteral("NOME"), NOME);
    FUNCAO = arquivo.ReadString(usuario, QStringLiteral("FUNCAO"), FUNCAO);
    CADASTRO = arquivo.ReadString(QStringLiteral("CADASTRO"), QStringLiteral("CADASTRO"), CADASTRO);
    ok = true;
}

QString TextoPrepostoFiscal() {
    return QStringLiteral("PREPOSTO FISCAL: ") + UsuarioAtual.NOME + QStringLiteral(" - FUNÇÃO: ") + UsuarioAtual.FUNCAO +
           QStringLiteral(" - CADASTRO: ") + UsuarioAtual.CADASTRO;
}

const records::Colunas<TInfServidor>& TInfServidor::Colunas() {
    using T = TInfServidor;
    static const records::Colunas<T> c{
        {"cadastro", &T::cadastro, records::InteiroEmTexto}, {"nome", &T::nome}, {"cargo", &T::cargo}};
    return c;
}

// Fills the same three fields from a query that has a numeric "funcao" column instead of "cargo".
// The code 501 gives "Auditor Fiscal" and any other number gives "Z.O.Z.".
bool TInfServidor::CarregaDadosFuncao(const fb::Query& q) {
    ok = true;
    cadastro = records::Str(q.FieldByName(QStringLiteral("cadastro")).AsInteger());
    nome = q.FieldByName(QStringLiteral("nome")).AsString();
    cargo = q.FieldByName(QStringLiteral("funcao")).AsInteger() == 501 ? QStringLiteral("Auditor Fiscal")
                                                                         : QStringLiteral("Z.O.Z.");
    return ok;
}

const records::Colunas<TInfCfop>& TInfCfop::Colunas() {
    using T = TInfCfop;
    // CONTROLE alone carries the NaoDescreve option, which Descreve passes on to DescreveColunas
    // with the rest of the table.
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},         {"TIPO", &T::TIPO},         {"DESCRICAO", &T::DESCRICAO},
        {"EXPLICACAO", &T::EXPLICACAO}, {"CONTROLE", &T::CONTROLE, records::NaoDescreve},
    };
    return c;
}

void TInfCfop::Descreve(QStringList& linhas) const { records::DescreveColunas(*this, linhas, Colunas()); }
