// The home state is a setting of the program's settings file: with none, or
// an unusable one, the default "QZ"; with another state in the file, every
// place that singles out the home state computes with that one. Each place
// is asked under both, and the entry items for anticipation are run in a
// real audit database with senders of both states.

#include "ProcAudBase.h"

#include "common/IniAplicacao.h"
#include "db/audit/ClasseAntecItem.h"
#include "db/audit/RegistroObjetosAud.h"
#include "seed/SementesTabelasApl.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using procaud::Exec;
using procaud::Linhas;

namespace {

// The settings file of a test: UF_SEDE as given (nullptr: no key), the
// program's one while the test runs.
class ComSede {
public:
    explicit ComSede(const char* sigla)
        : arquivo_(pasta_.file(QStringLiteral("Brevanton2.cfg"))), anterior_(IniAplicacao) {
        if (sigla) arquivo_.WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("UF_SEDE"), QLatin1String(sigla));
        IniAplicacao = &arquivo_;
    }
    ~ComSede() { IniAplicacao = anterior_; }
    ComSede(const ComSede&) = delete;
    ComSede& operator=(const ComSede&) = delete;

private:
    testsupport::TempFolder pasta_;
    ini::IniFile arquivo_;
    ini::IniFile* anterior_;
};

QString Situacao(const char* uf) {
    DadosClasseAntecItem item;
    item.ufRemetente = QLatin1String(uf);
    switch (ClassificaItemAntec(item)) {
        case SituacaoAntecItem::ForaDaAntecipacao: return QStringLiteral("fora");
        case SituacaoAntecItem::Parcial: return QStringLiteral("parcial");
        default: return QStringLiteral("outra");
    }
}

TEST(EstadoSede, EveryPlaceThatSinglesOutTheHomeStateTakesItFromTheSettingsFile) {
    struct Lugar {
        const char* nome;
        std::function<QString()> calcula;
        const char* comQz;  // no key in the file
        const char* comPe;  // UF_SEDE=pe
    };
    const Lugar lugares[] = {
        {"the setting itself", [] { return SiglaEstadoSede(); }, "QZ", "PE"},
        // An item bought in PE: inside the state, or from another one.
        {"anticipation of an item from PE", [] { return Situacao("pe"); }, "parcial", "fora"},
        {"anticipation of an item from QZ", [] { return Situacao("QZ"); }, "fora", "parcial"},
        {"SQL condition of the items outside the anticipation",
         [] {
             return CondicaoSqlSituacaoAntec(SituacaoAntecItem::ForaDaAntecipacao,
                                             ColunasClasseAntec::Tabelas(QStringLiteral("A"), QStringLiteral("T"),
                                                                         QStringLiteral("D")));
         },
         "( D.END_UF IS NULL OR UPPER( D.END_UF ) = 'QZ' )", "( D.END_UF IS NULL OR UPPER( D.END_UF ) = 'PE' )"},
        // The shipped routes run into the home state, its own row first.
        {"first route of the seeded distances",
         [] {
             const auto d = SementesTabelasApl::Distancias(SiglaEstadoSede());
             return d.front().siglaOrigem + QLatin1Char('|') + QString::number(d.front().qteHoras) + QLatin1Char('|') +
                    QString::number(d.size());
         },
         "QZ|24|26", "PE|24|26"},
        {"seeded rate of PE into the home state",
         [] {
             for (const auto& u : SementesTabelasApl::Ufs())
                 if (QLatin1String(u.sigla) == QLatin1String("PE"))
                     return QString::number(SementesTabelasApl::AliquotaInter(u, SiglaEstadoSede()));
             return QString();
         },
         "12", "18"},
        // A procedure text written for one home state is written again for
        // another.
        {"recorded version of a procedure", [] { return VersaoRegistradaAud(QStringLiteral("08")); }, "08", "08/PE"},
    };
    for (const Lugar& l : lugares) {
        {
            ComSede sede(nullptr);
            EXPECT_EQ(l.calcula(), QLatin1String(l.comQz)) << l.nome << " without the key";
        }
        {
            ComSede sede("pe");
            EXPECT_EQ(l.calcula(), QLatin1String(l.comPe)) << l.nome << " with PE";
        }
    }
}

TEST(EstadoSede, AnUnusableSettingIsNamedAndTheDefaultIsUsed) {
    struct Caso {
        const char* valor;
        const char* sede;
        bool recusada;
    };
    const Caso casos[] = {{"", "QZ", false}, {"  ba ", "BA", false}, {"P", "QZ", true}, {"PER", "QZ", true},
                          {"P1", "QZ", true}, {"'E", "QZ", true}};
    for (const Caso& c : casos) {
        ComSede sede(c.valor);
        EXPECT_EQ(SiglaEstadoSede(), QLatin1String(c.sede)) << c.valor;
        const QString motivo = MotivoSiglaEstadoSedeInvalida();
        EXPECT_EQ(!motivo.isEmpty(), c.recusada) << c.valor << ": " << motivo.toStdString();
        if (c.recusada) {
            EXPECT_TRUE(motivo.contains(QStringLiteral("[PARAMETROS] UF_SEDE"))) << motivo.toStdString();
            EXPECT_TRUE(motivo.contains(QStringLiteral("Usada a UF padrão QZ"))) << motivo.toStdString();
        }
    }
}

// The entry items of other states, installed with the text built under each
// setting, over senders in PE and QZ.
TEST(EstadoSede, TheEntryItemsOfOtherStatesAreThoseOutsideTheConfiguredState) {
    procaud::Limpa({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_04_EMIT_DESTIN"});
    Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (21, 1, 'FORN PE', 'pe')");
    Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (22, 2, 'FORN QZ', 'QZ')");
    Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) VALUES (201, 1, 21, '2024-03-10')");
    Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) VALUES (202, 1, 22, '2024-03-10')");
    Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (31, 201, 0, 1)");
    Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (32, 202, 0, 1)");
    const auto itens = [] {
        MontaAudItensEntAntec();
        procaud::Instala(CmdSqlAudItensEntAntec);
        QStringList r;
        for (const procaud::Linha& l : Linhas("SELECT V_CODIGO FROM AUD_ITENS_ENTANTEC(1, 1) ORDER BY V_CODIGO"))
            r << l.value(QStringLiteral("V_CODIGO"));
        return r;
    };
    {
        ComSede sede(nullptr);
        EXPECT_EQ(itens(), QStringList{"31"});
    }
    {
        ComSede sede("PE");
        EXPECT_EQ(itens(), QStringList{"32"});
    }
    // The default text again for the other tests of the process.
    MontaAudItensEntAntec();
    procaud::Instala(CmdSqlAudItensEntAntec);
    procaud::Limpa({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_04_EMIT_DESTIN"});
}

}  // namespace
