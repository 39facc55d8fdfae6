// One file written in UTF-8 with the byte-order mark and the same file in
// Windows-1252, through the reading routines of the programs on their
// user's path: each stores "JOSÉ DA CONCEIÇÃO" as it is written, never
// "JOSÃ‰ DA CONCEIÃ‡ÃƒO", nor the mark in its first value, and the routines
// that say what a reading found say the text in UTF-8.

#include <gtest/gtest.h>

#include "audit/TFrAuditoriasTef.h"
#include "common/IniAplicacao.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "desktop/Definitions.h"
#include "fb/Value.h"
#include "imports/os/ArquivoOs.h"
#include "imports/zuf/LinhasZuf.h"
#include "ini/IniFile.h"
#include "registers/ArquivoTransfereMva.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "tools/structure/pdxdbase/ProjetoFerramenta.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kJose = QStringLiteral("JOSÉ DA CONCEIÇÃO");

// What a routine took from a file: the values it stores or shows, and what
// it says of the reading (the texts naming lines in UTF-8 among them).
struct Tomado {
    QStringList valores;
    QStringList avisos;
};

struct Rotina {
    const char* nome;
    // The file's text; its first line opens with the first value.
    QString texto;
    // The values the routine must take from it.
    QStringList esperados;
    // Whether the routine says a text in UTF-8 (the others read it right
    // and keep no trace of its code).
    bool diz;
    std::function<Tomado(const QString& caminho)> le;
};

QString Grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return QString();
    return caminho;
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const std::vector<Rotina>& Rotinas() {
    static const std::vector<Rotina> r = {
        // A fill file of the application database's opening.
        {"preenche_tabelas", kJose + QStringLiteral("\r\nSEGUNDA\r\n"), {kJose, QStringLiteral("SEGUNDA")}, true,
         [](const QString& c) {
             Tomado t;
             text::RelatorioLeitura leitura;
             PreencheTabelasApl::LeLinhasArquivo(c, t.valores, leitura);
             t.avisos = leitura.Avisos();
             return t;
         }},
        // The card sales of an audit.
        {"vendas_cartao", QStringLiteral("01/02/2020\t") + kJose + QStringLiteral("\t10,50\tID 1\tBANDEIRA\r\n"),
         {QStringLiteral("01/02/2020"), kJose, QStringLiteral("ID 1"), QStringLiteral("BANDEIRA")}, false,
         [](const QString& c) {
             Tomado t;
             for (const auto& l : TFrAuditorias::Tef::LeLinhas(Le(c))) t.valores << l.data << l.tipo << l.id << l.bandeira;
             return t;
         }},
        // The structure tool's project file: its tables and aliases.
        {"projeto_ferramenta", QStringLiteral("A001") + kJose + QStringLiteral(".DB\r\nA001/d/OUTRA.DB\r\n"),
         {kJose + QStringLiteral(".DB"), QStringLiteral("/d/OUTRA.DB")}, true,
         [](const QString& c) {
             Tomado t;
             QTableWidget g(2, 4);
             QString relato;
             if (!pranchelo::LeArquivoProjeto(c, t.valores, &g, &relato)) t.valores = QStringList{relato};
             if (!relato.isEmpty()) t.avisos = relato.split(QLatin1Char('\n'));
             return t;
         }},
        // The settings file.
        {"configuracoes", QStringLiteral("[EMPRESA]\r\nNOME=") + kJose + QStringLiteral("\r\nUF=BA\r\n"),
         {kJose, QStringLiteral("BA")}, false,
         [](const QString& c) {
             const ini::IniFile ini(c);
             Tomado t;
             t.valores << ini.ReadString(QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("-"))
                       << ini.ReadString(QStringLiteral("EMPRESA"), QStringLiteral("UF"), QStringLiteral("-"));
             t.avisos = ini.Leitura().Avisos();
             return t;
         }},
        // The MVA transfer file of the application's registers.
        {"transferencia_mva", QStringLiteral("0001|1|1|01/01/2020||") + kJose + QStringLiteral("\r\n"),
         {kJose}, true,
         [](const QString& c) {
             const TransfereMva::Leitura l = TransfereMva::Le(Le(c));
             Tomado t;
             t.valores << l.erros;
             for (const TransfereMva::Linha& linha : l.linhas)
                 for (const fb::Value& v : l.Valores(linha))
                     if (std::holds_alternative<QString>(v.storage())) t.valores << v.toString();
             t.avisos = l.avisos;
             return t;
         }},
        // The ZUF extract: the record code, then the fields.
        {"extrato_zuf", QStringLiteral("1000,\"") + kJose + QStringLiteral("\",2\r\n"),
         {QStringLiteral("1000"), kJose, QStringLiteral("2")}, true,
         [](const QString& c) {
             QFile f(c);
             Tomado t;
             if (!f.open(QIODevice::ReadOnly)) return t;
             LeitorLinhasZuf leitor(f);
             QString linha;
             while (leitor.Proxima(linha)) t.valores << SeparaCamposZuf(linha);
             if (leitor.PrimeiraLinhaUtf8() > 0) t.avisos << text::AvisoLinhasUtf8(leitor.PrimeiraLinhaUtf8());
             return t;
         }},
        // The index definitions kept beside a desktop table: a file edited
        // in UTF-8 is no damaged one.
        {"indices_tabela", kJose + QStringLiteral("\tCODIGO;NOME\t\t\r\n"), {kJose, QStringLiteral("CODIGO;NOME")}, false,
         [](const QString& c) {
             Tomado t;
             if (Grava(desktop::ArquivoIndices(c), Le(c)).isEmpty()) return t;
             try {
                 if (const auto defs = desktop::LeArquivoIndices(c))
                     for (const desktop::DefIndice& d : *defs) t.valores << d.Name << d.Fields;
             } catch (const std::exception& e) {
                 t.valores << QString::fromUtf8(e.what());
             }
             return t;
         }},
        // The service-order file.
        {"ordens_servico", QStringLiteral("{2021,\"") + kJose + QStringLiteral("\"}\r\n"),
         {QStringLiteral("{2021"), kJose + QStringLiteral("\"}")}, true,
         [](const QString& c) {
             LeitorArquivoOs leitor(c);
             Tomado t;
             QString linha;
             while (leitor.Proxima(linha)) t.valores << linha.split(QStringLiteral(",\""));
             if (leitor.PrimeiraLinhaUtf8() > 0) t.avisos << text::AvisoLinhasUtf8(leitor.PrimeiraLinhaUtf8());
             return t;
         }},
    };
    return r;
}

struct Codificacao {
    const char* nome;
    std::function<QByteArray(const QString&)> escreve;
    bool utf8;
};

const Codificacao kCodificacoes[] = {
    {"utf8_com_marca", [](const QString& t) { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); }, true},
    {"cp1252", [](const QString& t) { return text::Cp1252::encode(t); }, false},
};

// The traces of a UTF-8 text read as the code page: the mark, and "Ã"
// followed by a character of a second byte.
bool TemRastroDeUtf8(const QString& v) {
    if (v.contains(QStringLiteral("ï»¿")) || v.contains(QChar(0xFEFF))) return true;
    for (qsizetype i = 0; i + 1 < v.size(); ++i)
        if (v[i] == QChar(0xC3) && text::Cp1252::byteOf(v[i + 1].unicode()) >= 0x80 &&
            text::Cp1252::byteOf(v[i + 1].unicode()) <= 0xBF)
            return true;
    return false;
}

TEST(LeiturasDosProgramas, Utf8ComMarcaECp1252GuardamOMesmoTextoEOUtf8EDito) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const Rotina& r : Rotinas()) {
        for (const Codificacao& c : kCodificacoes) {
            SCOPED_TRACE(std::string(r.nome) + " / " + c.nome);
            const QString caminho =
                Grava(pasta.filePath(QString::fromLatin1(r.nome) + QLatin1Char('_') + QLatin1String(c.nome) +
                                     QStringLiteral(".txt")),
                      c.escreve(r.texto));
            ASSERT_FALSE(caminho.isEmpty());
            const Tomado t = r.le(caminho);
            EXPECT_EQ(t.valores, r.esperados);
            for (const QString& v : t.valores) EXPECT_FALSE(TemRastroDeUtf8(v)) << v.toStdString();
            const bool disse = t.avisos.contains(text::AvisoLinhasUtf8(1));
            EXPECT_EQ(disse, c.utf8 && r.diz) << t.avisos.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A file opening with the mark is in UTF-8 from its first line, even when
// its lines hold ASCII alone: the readings that name the UTF-8 lines name
// line 1, and the mark is in no value.
TEST(LeiturasDosProgramas, AMarcaSoComAsciiEDitaNaLinhaUm) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray marca("\xEF\xBB\xBF");
    for (const Rotina& r : Rotinas()) {
        if (!r.diz) continue;
        SCOPED_TRACE(r.nome);
        QString ascii = r.texto;
        ascii.replace(kJose, QStringLiteral("JOSE"));
        QStringList esperados = r.esperados;
        esperados.replaceInStrings(kJose, QStringLiteral("JOSE"));
        const QString caminho = Grava(pasta.filePath(QString::fromLatin1(r.nome) + QStringLiteral(".txt")),
                                      marca + ascii.toLatin1());
        ASSERT_FALSE(caminho.isEmpty());
        const Tomado t = r.le(caminho);
        EXPECT_EQ(t.valores, esperados);
        EXPECT_TRUE(t.avisos.contains(text::AvisoLinhasUtf8(1))) << t.avisos.join(QLatin1Char('\n')).toStdString();
        // Without the mark, ASCII is no UTF-8 to speak of.
        const Tomado sem = r.le(Grava(caminho, ascii.toLatin1()));
        EXPECT_EQ(sem.valores, esperados);
        EXPECT_FALSE(sem.avisos.contains(text::AvisoLinhasUtf8(1)));
    }
}

// The program's start names what the reading of its settings file found:
// a line holding a NUL (whose setting takes its default) and a last line
// cut, naming the file; a file in UTF-8 with its mark is read, unnamed.
TEST(LeiturasDosProgramas, OInicioNomeiaOQueALeituraDasConfiguracoesAchou) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString cfg = pasta.filePath(QStringLiteral("Brevanton2.cfg"));
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QStringList partes;  // empty: nothing said
        bool nul;
    };
    const Caso casos[] = {
        {"nul", QByteArray("[PARAMETROS]\r\nUF_SEDE=BA\0\r\n", 26), {text::AvisoLinhaComNul(2, 11)}, true},
        {"cortada", "[PARAMETROS]\r\nUF_SEDE=B", {text::AvisoUltimaLinhaSemFim(2)}, false},
        {"utf8_com_marca", QByteArray("\xEF\xBB\xBF[PARAMETROS]\r\nNOME=") + kJose.toUtf8() + "\r\n", {}, false},
        {"cp1252", "[PARAMETROS]\r\nUF_SEDE=BA\r\n", {}, false},
    };
    ini::IniFile* antes = IniAplicacao;
    ini::IniFile arquivo(cfg);
    IniAplicacao = &arquivo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_FALSE(Grava(cfg, c.bytes).isEmpty());
        const QString aviso = AvisoLeituraIniAplicacao();
        if (c.partes.isEmpty()) {
            EXPECT_TRUE(aviso.isEmpty()) << aviso.toStdString();
            continue;
        }
        EXPECT_TRUE(aviso.startsWith(QStringLiteral("arquivo de configurações (") + cfg + QStringLiteral("):\n")))
            << aviso.toStdString();
        for (const QString& p : c.partes) EXPECT_TRUE(aviso.contains(p)) << aviso.toStdString();
        EXPECT_EQ(aviso.contains(QStringLiteral("vale o valor padrão")), c.nul) << aviso.toStdString();
    }
    IniAplicacao = antes;
}

// The oracle of the traces above finds them in the text read the old way.
TEST(LeiturasDosProgramas, ORastroDeUtf8EReconhecido) {
    EXPECT_TRUE(TemRastroDeUtf8(text::Cp1252::decode(kJose.toUtf8())));
    EXPECT_TRUE(TemRastroDeUtf8(text::Cp1252::decode(QByteArray("\xEF\xBB\xBF") + "A")));
    EXPECT_FALSE(TemRastroDeUtf8(kJose));
}

}  // namespace

// The readers that look at each line's NUL name a text in UTF-16 as such
// (with its mark or without), and a NUL in a text of the code page by its
// place.
TEST(LeiturasDosProgramas, UmaLinhaEmUtf16EDitaPelaCodificacao) {
    const QByteArray le("\xFF\xFE" "1\0;\0A\0", 8);
    const QByteArray semMarca("1\0;\0A\0", 6);
    const QString dito = text::AvisoUtf16(false, true);
    EXPECT_EQ(Rotinasgerais::ByteNulDaLinha(QByteArrayView(le)), dito);
    EXPECT_EQ(Rotinasgerais::LinhaComNul(1, QByteArrayView(le)), QStringLiteral("linha 1: ") + dito);
    EXPECT_EQ(Rotinasgerais::LinhaComNul(1, QStringView(text::Cp1252::decode(le))), QStringLiteral("linha 1: ") + dito);
    EXPECT_EQ(Rotinasgerais::ByteNulDaLinha(QStringView(text::Cp1252::decode(semMarca))), text::AvisoUtf16(false, false));
    const QByteArray cp1252("1;A\0B", 5);
    EXPECT_EQ(Rotinasgerais::LinhaComNul(2, QByteArrayView(cp1252)), text::AvisoLinhaComNul(2, 4));
    EXPECT_EQ(Rotinasgerais::ByteNulDaLinha(QStringView(text::Cp1252::decode(cp1252))), QStringLiteral("byte NUL na posição 4"));
}
