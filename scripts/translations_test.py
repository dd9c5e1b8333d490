#!/usr/bin/env python3
"""The glossary check of translations.py finds a translation that does not
use the glossary's word, or uses a word it avoids, takes the longest term
where terms overlap, and lets a listed exception pass."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translations  # noqa: E402

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Window</name>
%s
</context>
</TS>
"""


def message(source, translation):
    return "    <message>\n        <source>%s</source>\n        <translation>%s</translation>\n    </message>" % (
        source, translation)


class GlossaryCheck(unittest.TestCase):
    def setUp(self):
        self.terms = translations.glossary([["LF code|LFCode", "生鲜码", "LF码"], ["Scale", "秤", "电子秤"],
                                            ["name", "名称", ""], ["file name", "文件名", ""],
                                            ["Validity", "有效期", "保质期"]])

    def problems(self, messages, exceptions=frozenset()):
        with tempfile.NamedTemporaryFile("w", suffix=".ts", delete=False, encoding="utf-8") as f:
            f.write(TS % "\n".join(message(s, t) for s, t in messages))
        try:
            return translations.glossary_problems(f.name, self.terms, set(exceptions))
        finally:
            os.unlink(f.name)

    def test_glossary_word_used(self):
        self.assertEqual(self.problems([("LF code %1", "生鲜码 %1"), ("The scale", "秤")]), [])

    def test_other_word_found(self):
        found = self.problems([("LFCode", "LF码"), ("Validity", "保质期")])
        self.assertEqual(len(found), 2)
        self.assertIn("LF code is 生鲜码, not LF码", found[0])
        self.assertIn("Validity is 有效期, not 保质期", found[1])

    def test_avoided_word_found_beside_the_right_one(self):
        # 电子秤 holds 秤: the word to avoid is what tells it.
        self.assertEqual(len(self.problems([("Connecting the scale", "正在连接电子秤")])), 1)

    def test_longest_term_wins(self):
        self.assertEqual(self.problems([("Invalid file name", "无效的文件名")]), [])
        self.assertEqual(len(self.problems([("Scale name", "秤文件名")])), 1)

    def test_word_not_part_of_another(self):
        self.assertEqual(self.problems([("Scaled", "缩放")]), [])

    def test_listed_exception_passes(self):
        self.assertEqual(self.problems([("Scale Co.", "Scale Co.")], {("Window", "Scale Co.", "Scale")}), [])

    def test_glossary_files_read(self):
        terms = translations.glossary()
        self.assertTrue(any(chinese == "生鲜码" for _, _, chinese, _ in terms))
        translations.glossary_exceptions()


if __name__ == "__main__":
    unittest.main()
